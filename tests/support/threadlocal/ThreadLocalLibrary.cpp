// The library's only thread-local data, so its address is the start of the thread's block.
thread_local void* held = nullptr;

extern "C" void** ThreadLocalBlock() {
    return &held;
}

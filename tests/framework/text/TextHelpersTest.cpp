/*
 * Checks digests against known values, and takes text through encryption and objects through XML
 * and back. The cipher's key is a static that outlives a test, so the test that sets it also
 * clears it. Squad describes its fields once, in SyncXml, and that one method serves both writing
 * and reading.
 */
#include <gtest/gtest.h>

#include "framework/TemporaryFolder.h"
#include "framework/text/Md5Utils.h"
#include "framework/text/XmlUtils.h"

namespace Quorin {
namespace {

TEST(Md5Utils, PrintsDecimalOrHexadecimalBytes) {
    // The decimal form joins the bytes without padding or separators: 90 01 50 becomes 144, 1, 80
    // and so "144180". It cannot be split back into bytes.
    EXPECT_EQ(Md5Utils::MD5("abc"), "14418015260210791762141506312540225127114");
    EXPECT_EQ(Md5Utils::MD5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Utils::MD5Hex(Bytes()), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(XmlUtils, EnciphersOnlyWithAKeyThatWasSet) {
    EXPECT_THROW(XmlUtils::Encrypt("quorin"), std::runtime_error);
    XmlUtils::KeyCode = "01234567890123456789012345678901";
    EXPECT_EQ(XmlUtils::Encrypt("quorin"), "J90hioyNDWKGgXESroQmwQ==");
    for (const std::string& text : {std::string(), std::string("战棋"), std::string(160, 'x')}) {
        EXPECT_EQ(XmlUtils::Decrypt(XmlUtils::Encrypt(text)), text);
    }
    // One has a character outside Base64, one decodes to three bytes and so to no whole block, and
    // one is a whole block of sixteen that still must not decrypt.
    for (const char* broken : {"not*base64", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THROW(XmlUtils::Decrypt(broken), std::runtime_error) << broken;
    }
    XmlUtils::KeyCode.clear();
}

struct Squad {
    static constexpr char XmlName[] = "Squad";
    void SyncXml(XmlFields& fields) {
        fields.Sync("Name", Name);
        fields.Sync("Size", Size);
        fields.Sync("Morale", Morale);
        fields.Sync("Orders", Orders);
        fields.Sync("Reserves", Reserves);
    }
    bool operator==(const Squad&) const = default;

    std::string Name;
    int Size = 4;
    float Morale = 0;
    std::vector<bool> Orders;
    std::vector<Squad> Reserves;
};

TEST(XmlUtils, ObjectsReadBackAsTheyWereWritten) {
    const TemporaryFolder folder;
    // The values strain the format: markup characters, a line break, a name of one space, an empty
    // name, and a float without an exact decimal form.
    const Squad squad{"<一> & \"co\"\r\n", -3, 0.1F, {true, false}, {{" "}, {"", 9}}};
    XmlUtils::ToXmlAndSave(folder / "squad.xml", squad);
    EXPECT_EQ(XmlUtils::ToObjectAndLoad<Squad>(folder / "squad.xml"), squad);
    // Elements that are absent leave the member's default, so Size stays 4.
    EXPECT_EQ(XmlUtils::ToObject<Squad>("<Squad><Name>x</Name></Squad>"), Squad{"x"});

    for (const char* broken : {"<Squad>", "<Other/>", "<Squad><Size>4x</Size></Squad>"}) {
        EXPECT_THROW(XmlUtils::ToObject<Squad>(broken), std::runtime_error) << broken;
    }
    EXPECT_THROW(XmlUtils::LoadXML(folder / "missing.xml"), std::system_error);
}

} // namespace
} // namespace Quorin

/*
 * Checks hashing, Triple DES, Base64, AES-GCM and random bytes against published vectors, round
 * trips and inputs that must be refused. Binary values are written as hex, which FromHex turns
 * into bytes and ToHex turns back for comparison. The decoders and ciphers report failure through
 * an empty optional, so each result is asserted before it is read.
 */
#include "platform/services/crypto.h"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

// Takes two digits at a time and ignores a lone last one: "0A1" gives the single byte 0x0A. A pair
// that does not begin with a number makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

TEST(CryptoTest, Md5AndSha256MatchPublishedVectors) {
  // RFC 1321, appendix A.5.
  struct Case {
    const char* in;
    const char* md5;
  };
  for (const Case& c :
       {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
        Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
        Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
             "57edf4a22be3c955ac49da2e2107b67a"}}) {
    // ToHex writes lowercase digits, so the expected strings are lowercase too.
    EXPECT_EQ(ToHex(Md5(AsBytes(c.in))), c.md5) << c.in;
  }
  // FIPS 180-2, appendix B.1.
  EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CryptoTest, TripleDesMatchesPublishedVectors) {
  // NIST SP 800-67 example (three keys), whole blocks: the padding block follows them.
  const Bytes key3 = FromHex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
  // "qufck" is the standard's own spelling, and correcting it would change the ciphertext. The
  // text is 24 bytes, three blocks, so padding adds a fourth and makes 32.
  auto ct = TripleDesEcbEncrypt(key3, AsBytes("The qufck brown fox jump"));
  ASSERT_TRUE(ct);
  ASSERT_EQ(ct->size(), 32u);
  // The published vector has no padding block, so only the first 24 bytes are compared.
  EXPECT_EQ(ToHex(std::span(ct->data(), 24)), "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900");
  auto pt = TripleDesEcbDecrypt(key3, *ct);
  ASSERT_TRUE(pt);
  EXPECT_EQ(BytesToString(*pt), "The qufck brown fox jump");

  // Two-key form with K1 = K2 is single DES: the classic DES example (key 133457799BBCDFF1,
  // plaintext 0123456789ABCDEF, ciphertext 85E813540F0AB405).
  const Bytes key2 = FromHex("133457799BBCDFF1133457799BBCDFF1");
  // Triple DES encrypts with K1, decrypts with K2 and encrypts with K1 again. With equal keys the
  // first two steps cancel out, and one DES encryption remains.
  auto des = TripleDesEcbEncrypt(key2, FromHex("0123456789ABCDEF"));
  ASSERT_TRUE(des);
  EXPECT_EQ(ToHex(std::span(des->data(), 8)), "85e813540f0ab405");

  // Two keys K1 K2 behave as three keys K1 K2 K1.
  const Bytes k12 = FromHex("0123456789ABCDEF23456789ABCDEF01");
  const Bytes k121 = FromHex("0123456789ABCDEF23456789ABCDEF010123456789ABCDEF");
  EXPECT_EQ(TripleDesEcbEncrypt(k12, AsBytes("Xin chào")),
            TripleDesEcbEncrypt(k121, AsBytes("Xin chào")));
}

TEST(CryptoTest, TripleDesPaddingAndFailures) {
  const Bytes key = FromHex("0123456789ABCDEF23456789ABCDEF01");
  auto empty = TripleDesEcbEncrypt(key, {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 8u);  // one whole padding block
  auto back = TripleDesEcbDecrypt(key, *empty);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->empty());

  EXPECT_FALSE(TripleDesEcbEncrypt(FromHex("0123456789ABCDEF"), AsBytes("x")));  // 8-byte key
  EXPECT_FALSE(TripleDesEcbDecrypt(key, FromHex("00112233")));                   // not whole blocks
  // Even an empty text encrypts to 8 bytes, so empty ciphertext can't be a valid message.
  EXPECT_FALSE(TripleDesEcbDecrypt(key, {}));
  // Decrypting with the wrong key leaves garbage padding (for these fixed keys), reported as a
  // failure rather than as text.
  auto ct = TripleDesEcbEncrypt(key, AsBytes("password"));
  ASSERT_TRUE(ct);
  // Keep this key fixed: a random one would now and then produce a last byte of 01, which is valid
  // padding, and decryption would succeed.
  const Bytes other = FromHex("FEDCBA9876543210FEDCBA9876543210");
  EXPECT_FALSE(TripleDesEcbDecrypt(other, *ct));
}

TEST(CryptoTest, Base64MatchesRfc4648) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
        Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Base64Encode(AsBytes(c.in)), c.out);
    auto back = Base64Decode(c.out);
    ASSERT_TRUE(back) << c.out;
    EXPECT_EQ(BytesToString(*back), c.in);
  }
  // Covers each byte value. 256 is 85 * 3 + 1, so the encoded text also ends in padding.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
  // Line breaks and spaces are skipped, here in the middle and at the end.
  auto spaced = Base64Decode("Zm9v\r\nYmFy ");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(BytesToString(*spaced), "foobar");
  // Wrong lengths, a foreign character, padding that comes too early and data or extra padding
  // after the end are all refused.
  for (const char* bad : {"Zm9", "Zm9v!", "Z===", "=Zm9", "Zg==Zg==", "Zm9vYmFy=", "Zg=a"}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

TEST(CryptoTest, AesGcmSealsAndDetectsTampering) {
  const Bytes key = SecureRandomBytes(kAesKeySize);
  ASSERT_EQ(key.size(), kAesKeySize);
  auto sealed = AesGcmSeal(key, AsBytes("mật khẩu"), AsBytes("Pass"));
  ASSERT_TRUE(sealed);
  // A 12-byte nonce and a 16-byte tag surround the cost of the text, and size() counts UTF-8
  // bytes, not letters.
  EXPECT_EQ(sealed->size(), 12 + std::string("mật khẩu").size() + 16);
  auto opened = AesGcmOpen(key, *sealed, AsBytes("Pass"));
  ASSERT_TRUE(opened);
  EXPECT_EQ(BytesToString(*opened), "mật khẩu");

  // The associated text is authenticated too, so opening needs the same "Pass" that sealing was
  // given.
  EXPECT_FALSE(AesGcmOpen(key, *sealed, AsBytes("Other")));
  Bytes flipped = *sealed;
  flipped[14] ^= 1;
  EXPECT_FALSE(AesGcmOpen(key, flipped));
  EXPECT_FALSE(AesGcmOpen(SecureRandomBytes(kAesKeySize), *sealed, AsBytes("Pass")));
  // Ten bytes are too few to hold even the nonce and the tag.
  EXPECT_FALSE(AesGcmOpen(key, std::span(sealed->data(), 10)));
  // 16 bytes would be a valid AES-128 key, but only kAesKeySize is accepted.
  EXPECT_FALSE(AesGcmSeal(Bytes(16), AsBytes("x")));
  // A fresh nonce each time: the same text seals differently.
  EXPECT_NE(AesGcmSeal(key, AsBytes("x")), AesGcmSeal(key, AsBytes("x")));
}

TEST(CryptoTest, RandomBytesDiffer) {
  // Two equal draws of 32 random bytes have a chance of 1 in 2^256, so this does not fail by luck.
  EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
  EXPECT_TRUE(SecureRandomBytes(0).empty());
}

}  // namespace
}  // namespace platform::services

/*
 * Pins the wire format of login and account messages and of the frames that carry them. expectSent
 * checks a request's channel and body, and replyTo decodes an answer as the given request type
 * would and requires all bytes to be used. The last test feeds a FrameReader piece by piece and
 * shows when it waits, delivers or throws.
 */
#include <gmock/gmock.h>

#include "protocol/frame.h"
#include "protocol/login/login.h"

namespace morvask::protocol {
namespace {

template <class Request>
void expectSent(const Request& request, int channel, const char* hex) {
    EXPECT_EQ(static_cast<int>(Request::kOperation.channel), channel);
    EXPECT_EQ(encodeRequest(request).toHex(), ByteArray::fromHex(hex).toHex()) << channel;
}

template <class Request>
typename Request::Reply replyTo(const char* hex) {
    ByteArray bytes = ByteArray::fromHex(hex);
    // The answer's layout is chosen by the request's type, so a default request is enough here.
    const auto reply = decodeAnswer(Request{}, bytes).reply;
    EXPECT_EQ(bytes.remaining(), 0U) << hex;
    return reply;
}

TEST(LoginWire, Requests) {
    expectSent(HeartBeat{}, 1002, "");
    // A text is a four-byte length followed by its characters: "u" is 00000001 75. The language id
    // is one byte, 19 being 13 in hex.
    expectSent(LoginWithTourist{.uid = "u", .languageId = 19}, 1001, "01 0000000175 13");
    expectSent(Login{.uid = "u", .pwd = "p", .languageId = 1}, 1001, "02 0000000175 0000000170 01");
    expectSent(LoginWith360{.accessToken = "t"}, 1010, "01 0000000174 00");
    // The order of token and uid differs between logins: here the token comes first, in the next
    // request the uid. The one-letter values differ so that a swap is noticed.
    expectSent(LoginWithTavrix{.accessToken = "t", .uid = "u"}, 1012, "01 0000000174 0000000175 00");
    expectSent(LoginWith1{.channelId = "c", .uid = "u", .accessToken = "t", .clientVersion = "4"}, 1126,
               "01 0000000163 0000000175 0000000174 0000000134 00");
    expectSent(LoginWithUC{.accessToken = "t", .clientVersion = "4"}, 1128, "01 0000000174 0000000134 00");
    expectSent(BindingAccount{.uid = "u", .pwd = "p"}, 1106, "02 0000000175 0000000170");
    expectSent(ChangePassword{.oldPwd = "o", .newPwd = "n"}, 1106, "04 000000016f 000000016e");
}

TEST(LoginWire, Replies) {
    // The first byte 01 means success. The zone is signed, so fb is -5, and what follows the
    // version is handed on undecoded as player.
    const LoginRecord record = replyTo<Login>("01 fb 13 65000000 0000000134 abcd").record;
    EXPECT_EQ(std::tuple(record.serverZone, record.serverHour, record.serverTime), std::tuple(-5, 19, 0x65000000));
    EXPECT_EQ(record.newestClientVersion, "4");
    EXPECT_EQ(record.player.toHex(), "abcd");

    EXPECT_EQ(replyTo<LoginWithTavrix>("00 0000000165").errorText, "e");
    const auto refusal = replyTo<LoginWithVivo>("00 0000000165 01 000000016c");
    EXPECT_TRUE(refusal.isForceUpdate);
    EXPECT_EQ(refusal.updateUrl, "l");

    // After 64, the next byte selects the outcome: 01 is a complete failure by itself, 02 is
    // followed by a count and the account names.
    EXPECT_EQ(replyTo<BindingAccount>("64 01").failure, BindingAccount::Failure::USER_NAME_EXIST);
    EXPECT_THAT(replyTo<BindingAccount>("64 02 01 0000000161").boundAccounts, testing::ElementsAre("a"));
}

TEST(FrameReader, WaitsForAWholeFrameAndRefusesAnOverlongOne) {
    // The header is ten bytes: body length 2, channel 1001, request id 7. The length covers the
    // body alone.
    const ByteArray sent = ByteArray::fromHex("00000002 03e9 00000007 abcd");
    FrameReader reader;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Asked before each append, so the reader is tried with 0 to 11 of the 12 bytes and must
        // hold back each time.
        ASSERT_FALSE(reader.next());
        reader.append(sent.bytes().subspan(i, 1));
    }
    const Frame frame = reader.next().value();
    EXPECT_EQ(std::tuple(frame.channel, frame.requestId, frame.body.toHex()), std::tuple(1001, 7U, "abcd"));
    EXPECT_EQ(frame.encode().toHex(), sent.toHex());

    // The announced length is 1048577, and the header alone makes next() throw, without waiting
    // for a body.
    reader.append(ByteArray::fromHex("00100001 03e9 00000008").bytes());
    EXPECT_THROW(reader.next(), DecodeError);
}

}  // namespace
}  // namespace morvask::protocol

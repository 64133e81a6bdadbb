/*
 * Pins down how the base library's values are printed, parsed, ordered, encoded and stored. Each
 * test builds its own input and compares exact results, so a change in rounding, order or
 * strictness shows up here. Many run over a table of cases and print the failing input, so a new
 * case is usually one more row. Malformed input has its own checks, which tell calls that throw
 * from those that return nothing.
 */
#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(Text, CountsUtf16UnitsAndSurvivesBrokenInput) {
    const std::string text = "é😀b";
    // The accented letter is one unit, the emoji a pair of two and the "b" one, so the length is 4
    // and "b" is at 3.
    EXPECT_EQ(Text::Length(text), 4);
    EXPECT_EQ(Text::IndexOf(text, 'b'), 3);
    EXPECT_EQ(Text::Substring(text, 1, 2), "😀");
    // Two units would end in the middle of the emoji's pair, so the whole emoji is dropped.
    EXPECT_EQ(Text::Truncate(text, 2), "é");
    // Units 3 and 4 are asked for, but the last one is 3.
    EXPECT_THROW(Text::Substring(text, 3, 2), Error);
    // The two bytes begin a three-byte character that never ends; they become a single replacement
    // character.
    EXPECT_EQ(Text::ToUpper("é\xE2\x82"), "É\uFFFD");
    EXPECT_EQ(Text::Trim("\u3000 a \n"), "a");
}

TEST(Text, SplitsKeepingEmptyPieces) {
    EXPECT_EQ(Text::Split(",a,,", ','), (Texts{"", "a", "", ""}));
    // An empty text has one empty piece, not none.
    EXPECT_EQ(Text::Split("", ','), Texts{""});
    EXPECT_EQ(Text::Split("a::::b", "::", Text::RemoveEmpty), (Texts{"a", "b"}));
    EXPECT_EQ(Text::UrlEncode("a b&é~"), "a%20b%26%C3%A9~");
    // Escapes that are not two hex digits stay as they stand, while the good ones after them are
    // still decoded.
    EXPECT_EQ(Text::UrlDecode("%zz%4%C3%A9"), "%zz%4é");
}

TEST(Format, PrintsNumbersInEnglishForms) {
    // Halves round away from zero: -999.5 gives "-1,000". 2.675f is really a little below 2.675,
    // yet must give "2.68", so rounding starts from the digits it prints as. A value rounded to
    // zero loses its minus sign, and the "K" in a pattern is only a letter that does not scale the
    // number.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(1234567, "n0"), "1,234,567"},
        {ToText(-999.5, "N0"), "-1,000"},
        {ToText(7, "D3"), "007"},
        {ToText(2.675f, "0.00"), "2.68"},
        {ToText(0.05, "0.#"), "0.1"},
        {ToText(-0.001, "0.0"), "0.0"},
        {ToText(0, "00"), "00"},
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(100.f), "100"},
        {ToText(1e7f), "1E+07"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(0.256, "P1"), "25.6%"},
        {ToText(0.5, "0%"), "50%"},
        {ToText(255, "X4"), "00FF"},
        {ToText(1500, "#,##0.0K"), "1,500.0K"},
        {ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808"},
        {Format("{{{1,3}}}{0}", true, 5), "{  5}True"},
        {ToText(std::variant<std::monostate, int, std::string>()), ""},
        {ToText(std::variant<std::monostate, double, bool>(0.5), "P0"), "50%"},
        {ToText(std::variant<std::monostate, double, bool>(true)), "True"},
    };
    for (const auto& [printed, expected] : cases)
        EXPECT_EQ(printed, expected);
    // In turn: an index past the arguments, a brace never closed, one never opened, and an index
    // that is no number.
    for (const char* pattern : {"{1}", "{0", "}", "{x}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Parse, TakesOnlyWholeWellFormedValues) {
    EXPECT_EQ(Parse::Int(" +42 "), 42);
    EXPECT_EQ(Parse::Double("1,000.5e1"), 10005);
    // 2147483648 is one more than the largest int, so it is refused instead of wrapping round.
    for (const char* text : {"", "1.0", "1,000", "2147483648", "+-1", "0x1"})
        EXPECT_FALSE(Parse::Int(text)) << text;
    // Commas may group digits only before the point and after a digit; 1e99 is too large for a
    // float.
    for (const char* text : {"nan", "inf", "1.0,0", ",1", "1e99"})
        EXPECT_FALSE(Parse::Float(text)) << text;
}

TEST(DateTime, PrintsAndParsesAcrossZones) {
    // Gives a text without a zone a known meaning: at +2 hours, 16:05:09 is 14:05:09 UTC. The text
    // at -05:30 reaches the same instant, as 08:35:09 plus 5:30.
    WallClock::SetZoneOffset(TimeSpan(2, 0, 0));
    const DateTimeOffset instant(2024, 3, 15, 14, 5, 9, TimeSpan());
    EXPECT_EQ(instant.ToString(), "3/15/2024 2:05:09 PM +00:00");
    EXPECT_EQ(instant.ToUnixTimeSeconds(), 1710511509);
    for (const char* text : {"3/15/2024 2:05:09 PM +00:00", "2024-03-15T14:05:09Z", "2024-03-15 16:05:09",
                             "2024-03-15T08:35:09-05:30", "Fri, 15 Mar 2024 14:05:09 GMT"})
        EXPECT_EQ(DateTimeOffset::TryParse(text), instant) << text;
    // 2023 has no 29 February, and the hours of a day end at 23.
    for (const char* text : {"", "2023-02-29", "2024-03-15 24:00", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_EQ(DateTime::Parse("1/1/0001 12:00:00 AM"), DateTime::MinValue());
    // A year after 29 February 2024 has no such day, so the date falls back to the 28th.
    EXPECT_EQ(DateTime::ParseExact("20240229", "yyyyMMdd").AddYears(1).ToString("ddd d MMM yy"), "Fri 28 Feb 25");
    EXPECT_EQ(TimeSpan::Parse("-1.02:03:04.5").ToString(), "-1.02:03:04.5000000");
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(INT64_MAX), Error);
}

TEST(OrderedMap, ReusesTheNewestFreedSlotAndAllowsRemovalDuringAWalk) {
    OrderedMap<std::string, int> map = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    map.Remove("a");
    map.Remove("c");
    map.Add("e", 5);
    map.Add("f", 6);
    // "a" frees the first slot and "c" the third. "e" takes the third, freed last, then "f" the
    // first, so a walk meets f, b, e, d.
    EXPECT_EQ(map.Keys(), (Texts{"f", "b", "e", "d"}));
    EXPECT_THROW(map.Add("b", 0), Error);
    for (const auto& entry : map)
        map.Remove(std::string(entry.first));
    EXPECT_TRUE(map.IsEmpty());
}

TEST(Json, KeepsOrderAndEveryDigit) {
    // The id is the largest unsigned 64-bit number, which a double cannot hold exactly; 3600.0
    // must keep its ".0", and "z" must stay ahead of "a".
    const std::string text = R"({"z":[1,2.5,null,true],"a":{"é":"\"\n"},"id":18446744073709551615,"f":3600.0})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // Printed as the float's own short form, not as the longer digits it has once widened to a
    // double.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // A missing key, an index into it and a key below that lead to the fallback without an error.
    EXPECT_EQ(Json::Parse(text)["none"][3]["deeper"].AsInt(7), 7);
    EXPECT_EQ(Json("12").AsInt(), 12);
    // Out of range for 64 bits, so the fallback is returned rather than a cut number.
    EXPECT_EQ(Json(1e30).AsInt64(-1), -1);
    // The brackets match, but nesting this deep is refused.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_THROW(Json::Parse("{} x"), Error);
}

TEST(Csv, RoundTripsQuotedCells) {
    const std::vector<Texts> rows = {{"a", "b"}, {"say \"hi\",\nthen", ""}};
    // A byte order mark at the start and a line end after the last row must add neither text nor a
    // row.
    EXPECT_EQ(Csv::Parse("\xEF\xBB\xBF" + Csv::Write(rows) + "\r\n"), rows);
    // A quote that never closes throws, and so does a record with more cells than the header.
    EXPECT_THROW(Csv::Parse("a,\"b"), Error);
    EXPECT_THROW(Csv::ParseRecords("a\n1,2"), Error);
}

TEST(Regex, ReplacesGroupsAndEmptyMatches) {
    // The first match gives "1", "é" and a plain "$". In the second the optional group took no
    // part, so it adds nothing and "b$" is left.
    EXPECT_EQ(Regex(R"((\w)-(\d)?)").Replace("é-1 b-", "$2$1$$"), "1é$ b$");
    // The pattern matches nothing at all before "a", before "é" and at the end; the two bytes of
    // "é" are never parted.
    EXPECT_EQ(Regex("x*").Replace("aé", "-"), "-a-é-");
}

TEST(Bytes, DigestsAndBase64GiveTheirStandardsExamples) {
    const struct {
        std::string_view bytes;
        const char* md5;
        const char* base64;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", ""},
        {"f", "8fa14cdd754f91cc6554c9e71929cce7", "Zg=="},
        {"fo", "eed807024939b808083f0031a56e9872", "Zm8="},
        {"foo", "acbd18db4cc2f85cedef654fccc4a4d8", "Zm9v"},
        {"foobar", "3858f62230ac3c915f300c664312c63f", "Zm9vYmFy"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "bWVzc2FnZSBkaWdlc3Q="},
        // 55, 56 and 64 bytes: the length falls in the last block, just not, and a whole block before it.
        {"1234567890123456789012345678901234567890123456789012345", "c9ccf168914a1bcfc3229f1948e67da0", nullptr},
        {"12345678901234567890123456789012345678901234567890123456", "49f193adce178490e34d1b3a4ec0064c", nullptr},
        {"1234567890123456789012345678901234567890123456789012345678901234", "eb6c4179c0a7c82cc2828c1e6338e165",
         nullptr},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::Md5Hex(c.bytes), c.md5) << c.bytes;
        if (c.base64) {
            EXPECT_EQ(Base64::Encode(c.bytes), c.base64) << c.bytes;
            EXPECT_EQ(Base64::Decode(c.base64), std::string(c.bytes)) << c.bytes;
        }
    }
    // Spaces and line breaks among the digits are skipped.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy "), "foobar");
    EXPECT_EQ(Text::ToHex(Digest::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::RandomBytes(33).size(), 33u);
    EXPECT_NE(Digest::RandomBytes(16), Digest::RandomBytes(16));
}

TEST(Bytes, CodecsRefuseDamage) {
    // The length is given because the text starts with a zero byte. The literal is in two parts
    // because "ab" would otherwise be read as more hex digits of \xFF.
    const std::string bytes("\0\xFF"
                            "ab",
                            4);
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    // In turn: a length that is not a multiple of four, padding in the middle, a character outside
    // the alphabet, and too much padding.
    for (const char* text : {"abc", "a=bc", "ab!c", "a==="})
        EXPECT_FALSE(Base64::Decode(text)) << text;

    // The first block of the standard's CBC example, and a key of no AES size.
    const auto fromHex = [](std::string_view digits) {
        std::string bytes;
        for (size_t i = 0; i < digits.size(); i += 2)
            bytes += static_cast<char>(Parse::Hex(digits.substr(i, 2)).value());
        return bytes;
    };
    const std::string key = fromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
    EXPECT_EQ(Text::ToHex(Digest::AesCbc(key, iv, plain, true)), "7649abac8119b246cee98e9b12e9197d");
    // The last argument chooses encryption or decryption. Two equal blocks make the second depend
    // on the chaining.
    EXPECT_EQ(Digest::AesCbc(key, iv, Digest::AesCbc(key, iv, plain + plain, true), false), plain + plain);
    EXPECT_THROW(Digest::AesCbc(key.substr(1), iv, plain, true), Error);
    // No padding is added, so a text of 15 bytes is refused.
    EXPECT_THROW(Digest::AesCbc(key, iv, plain.substr(1), true), Error);

    const std::string large(100'000, 'x');
    const std::string packed = Gzip::Compress(large);
    EXPECT_EQ(Gzip::Decompress(packed), large);
    EXPECT_FALSE(Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    // The limit is one byte below the real size: too large an output gives nothing, not a
    // shortened text.
    EXPECT_FALSE(Gzip::Decompress(packed, Gzip::Wrapping::Gzip, large.size() - 1));
}

TEST(Text, CultureOrderIsTheEnglishReadersNotTheBytes) {
    // By bytes "B" would come before "a", and "é" after every plain letter. Here "élan" sorts as
    // if it began with "e", and case only settles a tie, small letter first.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {{"a", "B", -1}, {"carl", "Carl", -1}, {"Zoe", "anna", 1}, {"élan", "ember", -1}, {"same", "same", 0}};
    for (const auto& c : cases) {
        const int order = Text::CompareCulture(c.a, c.b);
        // Only the sign of the order is promised, so it is brought down to -1, 0 or 1 before
        // comparing.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_EQ(Text::RegionDisplayName("en_US"), "United States");
    // The encoding after the dot is ignored; a locale without a region gives an empty name.
    EXPECT_EQ(Text::RegionDisplayName("fr_CA.UTF-8"), "Canada");
    EXPECT_EQ(Text::RegionDisplayName("C"), "");
}

// The short lists are sorted in place and the long ones by the standard sort: both give what the standard sort gives,
// ties in the order they came in.
TEST(Lists, SortByKeyKeepsTiesInTheirOrderAtEveryLength) {
    RandomSource random(7);
    for (size_t length = 0; length <= 40; ++length) {
        std::vector<std::pair<int, size_t>> list;
        for (size_t i = 0; i < length; ++i)
            list.emplace_back(random.Range(0, 4), i);
        auto expected = list;
        std::ranges::stable_sort(expected, {}, &std::pair<int, size_t>::first);
        Lists::StableSortByKey(list, [](const std::pair<int, size_t>& item) { return item.first; });
        EXPECT_EQ(list, expected) << length << " items";
    }
}

// Calls that nest each get a list of their own, and a list comes back empty for the next call.
TEST(Lists, LentListsAreOwnedByOneCallAtATime) {
    Lists::Lent<int> outer;
    outer.list = {1, 2, 3};
    {
        Lists::Lent<int> inner;
        EXPECT_TRUE(inner.list.empty());
        inner.list.assign(100, 9);
        EXPECT_EQ(outer.list, (std::vector<int>{1, 2, 3}));
    }
    Lists::Lent<int> next;
    EXPECT_TRUE(next.list.empty());
    // The room for 100 items shows that this is the list the inner block gave back, emptied but
    // not freed.
    EXPECT_GE(next.list.capacity(), 100u);
    EXPECT_EQ(outer.list, (std::vector<int>{1, 2, 3}));
}

#pragma once

// AES in CBC mode with ISO 10126 padding, between text and Base64. The key is hexadecimal text.
class Crypter {
public:
    Crypter(const std::string& hexKey, std::string iv);

    std::string encrypt(const std::string& text) const;
    std::string decrypt(const std::string& text) const;

private:
    std::string Transform(const std::string& blocks, bool encrypting) const;

    std::string m_key;
    std::string m_iv;
};

// Reads a text file line by line. A missing file is created empty.
class LocalFileReader {
public:
    explicit LocalFileReader(const std::string& fileName);
    virtual ~LocalFileReader() = default;

    virtual std::optional<std::string> ReadLine();
    std::optional<std::string> ReadToEnd();
    void Close() { m_rest.clear(); }

private:
    std::string m_rest;
};

// Writes a text file afresh, each line at once.
class LocalFileWriter {
public:
    explicit LocalFileWriter(std::string fileName);
    virtual ~LocalFileWriter() = default;

    virtual void WriteLine(const std::string& line);
    void Close() { m_fileName.clear(); }

private:
    std::string m_fileName;
};

class EncryptedLocalReader : public LocalFileReader {
public:
    EncryptedLocalReader(const std::string& fileName, const std::string& key, const std::string& iv)
        : LocalFileReader(fileName), m_crypter(key, iv) {}
    std::optional<std::string> ReadLine() override;

private:
    Crypter m_crypter;
};

class EncryptedLocalWriter : public LocalFileWriter {
public:
    EncryptedLocalWriter(const std::string& fileName, const std::string& key, const std::string& iv)
        : LocalFileWriter(fileName), m_crypter(key, iv) {}
    void WriteLine(const std::string& line) override { LocalFileWriter::WriteLine(m_crypter.encrypt(line)); }

private:
    Crypter m_crypter;
};

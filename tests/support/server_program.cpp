/*
 * Reads the server's address from its first line of output, and runs the openssl command to make a
 * self-signed certificate.
 */
#include "support/server_program.h"

#include "support/child_process.h"

namespace suns {

std::string listening_base(ChildProcess& server) {
    const std::string line = server.read_line();
    if (!line.starts_with("Fifty Suns sector listening on http")) return "";
    return line.substr(line.rfind(' ') + 1);
}

std::string make_certificate(const std::string& name, const std::string& pem, const std::string& key) {
    // With -nodes the key is written unencrypted, so no passphrase is asked for.
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                          "-subj", "/CN=" + name, "-addext", "subjectAltName=IP:127.0.0.1", "-out", pem, "-keyout",
                          key});
    const std::string said = openssl.read_all();
    // Empty means success to the caller, so a failure without output needs words of its own.
    return openssl.wait() == 0 ? "" : said.empty() ? "openssl failed" : said;
}

}  // namespace suns

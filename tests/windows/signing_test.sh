#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A builder's certificate signs the program and the installer. With openssl: a throwaway
# certificate authority, a code-signing certificate it issues, and both in a PKCS#12 file
# whose password lies in a file of its own; the Windows files built with them
# (-DOBLASTI_SIGN_PKCS12, -DOBLASTI_SIGN_PASSWORD_FILE), from the sources as they are, with
# the toolkit given. oblasti.exe from the zip and from the installer, and the installer,
# verify against that authority and no other and carry the program's name; the password is
# in none of the build's files and none of its output.
# Usage: signing_test.sh SOURCE_DIR SCRATCH_DIR TOOLCHAIN_FILE GENERATOR
set -euo pipefail
source=$1
scratch=$2
toolchain=$3
generator=$4
source "$source/tests/desktop/lib.sh"

rm -rf "$scratch"
mkdir -p "$scratch/certificates"
cd "$scratch/certificates"
password="школа $RANDOM$RANDOM"
echo "$password" >password
authority() {
    openssl req -x509 -newkey rsa:2048 -noenc -keyout "$1.key" -out "$1.pem" -days 2 \
        -subj "/CN=$2" -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" 2>>openssl.log
}
authority school "Test school authority"
authority other "Another authority"
openssl req -newkey rsa:2048 -noenc -keyout signer.key -out signer.csr \
    -subj "/CN=Test school's programs" 2>>openssl.log
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >signer.ext
openssl x509 -req -in signer.csr -CA school.pem -CAkey school.key -CAcreateserial \
    -days 2 -extfile signer.ext -out signer.pem 2>>openssl.log
openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile school.pem \
    -passout file:password -out signer.p12
rm signer.key

build=$scratch/build
cmake -S "$source" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DOBLASTI_SIGN_PKCS12="$PWD/signer.p12" \
    -DOBLASTI_SIGN_PASSWORD_FILE="$PWD/password" >"$scratch/build.log" 2>&1 &&
    cmake --build "$build" --target windows_packages -j 2 >>"$scratch/build.log" 2>&1 ||
    fail "the signed build failed: $(tail -n 30 "$scratch/build.log")"
! grep -r -l -F "$password" "$build" "$scratch/build.log" || fail "the password is in the files above"

msi=$(ls "$build"/oblasti-*.msi)
unzip -q "$(ls "$build"/oblasti-*.zip)" -d "$scratch/zip"
msiextract -C "$scratch/msi" "$msi" >/dev/null
for file in "$scratch"/zip/*/oblasti.exe "$scratch/msi/Oblasti/oblasti.exe" "$msi"; do
    osslsigncode verify -CAfile school.pem -in "$file" >"$scratch/verify.log" 2>&1 ||
        fail "$file does not verify: $(cat "$scratch/verify.log")"
    grep -q -F "Text description: Области на България" "$scratch/verify.log" ||
        fail "$file's signature does not name the program: $(cat "$scratch/verify.log")"
    ! osslsigncode verify -CAfile other.pem -in "$file" >"$scratch/verify.log" 2>&1 ||
        fail "$file verifies against another authority too"
done
echo "ok: oblasti.exe in the zip and the installer, and the installer, signed by the school's certificate"

# SPDX-FileCopyrightText: 2026 Oblasti developers
# SPDX-License-Identifier: GPL-3.0-or-later
# sign_file(FILE) signs a program or an installer in place with Authenticode (SHA-256), with
# the certificate and key in SIGN_PKCS12, whose password osslsigncode reads from
# SIGN_PASSWORD_FILE, so that it is never on a command line; without SIGN_PKCS12 it leaves
# the file as it is. The signature names the program, as Windows shows it when asking
# whether to run it.
function(sign_file file)
    if(NOT SIGN_PKCS12)
        return()
    endif()
    set(options -pkcs12 ${SIGN_PKCS12} -h sha256 -n ${SIGN_NAME})
    if(SIGN_PASSWORD_FILE)
        list(APPEND options -readpass ${SIGN_PASSWORD_FILE})
    endif()
    if(SIGN_URL)
        list(APPEND options -i ${SIGN_URL})
    endif()
    file(REMOVE ${file}.signed)
    execute_process(COMMAND ${OSSLSIGNCODE} sign ${options} -in ${file} -out ${file}.signed
        OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "osslsigncode could not sign ${file}: ${output}")
    endif()
    file(RENAME ${file}.signed ${file})
endfunction()

# What the launcher trusts. Sets KEY_LITERALS and CERTIFICATE_LITERALS for
# src/core/build_settings.cpp.in, and THROW_AWAY_KEY to the private key's file when it made one.

set(UPDATE_PUBLIC_KEYS "" CACHE STRING
    "Ed25519 public keys that may sign the update list, in hexadecimal, separated by semicolons")
set(CA_BUNDLE "" CACHE FILEPATH
    "PEM file with the root certificates to compile in (default: Mozilla's, from ca-certificates)")

function(as_literals result)
    list(TRANSFORM ARGN PREPEND "    R\"text(")
    list(TRANSFORM ARGN APPEND ")text\",")
    list(JOIN ARGN "\n" literals)
    set(${result} "${literals}" PARENT_SCOPE)
endfunction()

function(make_throw_away_pair private_key public_key_result)
    find_program(OPENSSL_PROGRAM openssl REQUIRED)
    if(NOT EXISTS ${private_key})
        execute_process(COMMAND ${OPENSSL_PROGRAM} genpkey -algorithm ed25519 -out ${private_key}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    execute_process(
        COMMAND ${OPENSSL_PROGRAM} pkey -in ${private_key} -pubout -outform DER -out ${private_key}.der
        COMMAND_ERROR_IS_FATAL ANY)
    # The key's 32 bytes follow 12 bytes of DER.
    file(READ ${private_key}.der public_key OFFSET 12 HEX)
    set(${public_key_result} ${public_key} PARENT_SCOPE)
endfunction()

function(check_keys)
    set(usable FALSE)
    foreach(key IN LISTS ARGN)
        string(REGEX REPLACE "[ \t\r\n]" "" digits "${key}")
        string(LENGTH "${digits}" length)
        if(digits MATCHES "^[0-9a-fA-F]+$" AND length EQUAL 64)
            set(usable TRUE)
        else()
            message(WARNING "'${key}' is not 64 hexadecimal digits and will never verify a list")
        endif()
    endforeach()
    if(NOT usable)
        message(FATAL_ERROR "UPDATE_PUBLIC_KEYS holds no usable key")
    endif()
endfunction()

function(read_root_certificates result)
    set(files ${CA_BUNDLE})
    if(NOT files)
        # Not the bundle under /etc, which also holds whatever was added on this machine.
        file(GLOB files CONFIGURE_DEPENDS /usr/share/ca-certificates/mozilla/*.crt)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})

    set(certificates)
    foreach(file IN LISTS files)
        file(READ "${file}" pem)
        string(REGEX MATCHALL "-----BEGIN CERTIFICATE-----[^-]+-----END CERTIFICATE-----" found "${pem}")
        list(APPEND certificates ${found})
    endforeach()
    if(NOT certificates)
        message(FATAL_ERROR
            "No root certificates found. Install ca-certificates, or give -DCA_BUNDLE=<PEM file>.")
    endif()
    set(${result} ${certificates} PARENT_SCOPE)
endfunction()

block(PROPAGATE KEY_LITERALS CERTIFICATE_LITERALS THROW_AWAY_KEY)
    set(keys ${UPDATE_PUBLIC_KEYS})
    if("${keys}" STREQUAL "")
        set(THROW_AWAY_KEY ${CMAKE_BINARY_DIR}/throw-away-key.pem)
        make_throw_away_pair(${THROW_AWAY_KEY} keys)
        message(STATUS "No UPDATE_PUBLIC_KEYS given: trusting a throw-away key")
    endif()
    check_keys(${keys})
    as_literals(KEY_LITERALS ${keys})

    read_root_certificates(certificates)
    as_literals(CERTIFICATE_LITERALS ${certificates})
endblock()

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's Brotli decoder: Brotli's own decoder, built for the browser as a module with no
// runtime around it, one instance of it for each file. A browser decompresses Brotli only when
// the server says it sent it so, and a plain static server sends the site's .br files as they
// are: the page feeds them through here as they arrive, copying each piece into brotli_input()
// and calling brotli_push until the piece is taken, taking what comes out at brotli_output().
//
// Each instance also takes the SHA-256 of the bytes the page passes through sha256_input: a
// file's compressed pieces as they arrive (a third of the plain bytes to hash), a file the browser
// has decompressed already, or this module's own bytes. The page compares it with the digest its
// release lists before it uses a file, so that no damaged byte reaches the program. It works where
// the browser's own digest (crypto.subtle) is missing, as on a page served over plain HTTP, and as
// the bytes arrive.
#include <brotli/decode.h>

#include <stddef.h>
#include <stdint.h>

#define EXPORT(name) __attribute__((export_name(#name)))

enum { kInputSpace = 1 << 16, kOutputSpace = 1 << 20 };

static uint8_t input[kInputSpace];
static uint8_t output[kOutputSpace];
static BrotliDecoderState* state;

// SHA-256 (FIPS 180-4), over the bytes as they come.
static const uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
static uint32_t hashState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
static uint8_t block[64];
static size_t blockFill;
static uint64_t hashedBytes;
static uint8_t digest[32];

static uint32_t rotateRight(uint32_t x, unsigned n)
{
    return (x >> n) | (x << (32 - n));
}

static void hashBlock(const uint8_t* bytes)
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t)bytes[4 * i] << 24 | (uint32_t)bytes[4 * i + 1] << 16
               | (uint32_t)bytes[4 * i + 2] << 8 | bytes[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = hashState[0], b = hashState[1], c = hashState[2], d = hashState[3];
    uint32_t e = hashState[4], f = hashState[5], g = hashState[6], h = hashState[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25))
                            + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22))
                            + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    hashState[0] += a;
    hashState[1] += b;
    hashState[2] += c;
    hashState[3] += d;
    hashState[4] += e;
    hashState[5] += f;
    hashState[6] += g;
    hashState[7] += h;
}

static void hash(const uint8_t* bytes, size_t length)
{
    hashedBytes += length;
    if (blockFill) {
        while (length && blockFill < sizeof block) {
            block[blockFill++] = *bytes++;
            --length;
        }
        if (blockFill < sizeof block)
            return;
        hashBlock(block);
        blockFill = 0;
    }
    for (; length >= sizeof block; bytes += sizeof block, length -= sizeof block)
        hashBlock(bytes);
    for (; length; --length)
        block[blockFill++] = *bytes++;
}

EXPORT(brotli_input) uint8_t* brotli_input(void)
{
    return input;
}

EXPORT(brotli_input_space) size_t brotli_input_space(void)
{
    return kInputSpace;
}

EXPORT(brotli_output) const uint8_t* brotli_output(void)
{
    return output;
}

// Decodes from the AVAILABLE bytes at brotli_input() + OFFSET into brotli_output(). Returns
// what BrotliDecoderDecompressStream does (0 the data is damaged, 1 the end, 2 more input wanted,
// 3 more room for output wanted) and sets how much it took and gave.
static size_t taken;
static size_t given;

EXPORT(brotli_taken) size_t brotli_taken(void)
{
    return taken;
}

EXPORT(brotli_given) size_t brotli_given(void)
{
    return given;
}

EXPORT(brotli_push) int brotli_push(size_t offset, size_t available)
{
    if (!state && !(state = BrotliDecoderCreateInstance(NULL, NULL, NULL)))
        return BROTLI_DECODER_RESULT_ERROR;
    if (offset > kInputSpace || available > kInputSpace - offset)
        return BROTLI_DECODER_RESULT_ERROR;
    const uint8_t* next_in = input + offset;
    size_t available_in = available;
    uint8_t* next_out = output;
    size_t available_out = kOutputSpace;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        state, &available_in, &next_in, &available_out, &next_out, NULL);
    taken = available - available_in;
    given = kOutputSpace - available_out;
    return (int)result;
}

// Adds the LENGTH bytes at brotli_input() + OFFSET to the digest as they are.
EXPORT(sha256_input) int sha256_input(size_t offset, size_t length)
{
    if (offset > kInputSpace || length > kInputSpace - offset)
        return 0;
    hash(input + offset, length);
    return 1;
}

// The SHA-256 of every byte added: 32 bytes. Call it once, at the end.
EXPORT(sha256_digest) const uint8_t* sha256_digest(void)
{
    const uint64_t bits = hashedBytes * 8;
    uint8_t padding[72] = {0x80};
    const size_t zeros = (blockFill < 56 ? 56 : 120) - blockFill;
    for (int i = 0; i < 8; ++i)
        padding[zeros + (size_t)i] = (uint8_t)(bits >> (56 - 8 * i));
    hash(padding, zeros + 8);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = (uint8_t)(hashState[i] >> (24 - 8 * j));
    return digest;
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's Brotli decoder: Brotli's own decoder, built for the browser as a module with no
// runtime around it, one instance of it for each file. A browser decompresses Brotli only when
// the server says it sent it so, and a plain static server sends the site's .br files as they
// are: the page feeds them through here as they arrive, copying each piece into brotli_input()
// and calling brotli_push until the piece is taken, taking what comes out at brotli_output().
#include <brotli/decode.h>

#include <stddef.h>
#include <stdint.h>

#define EXPORT(name) __attribute__((export_name(#name)))

enum { kInputSpace = 1 << 16, kOutputSpace = 1 << 20 };

static uint8_t input[kInputSpace];
static uint8_t output[kOutputSpace];
static BrotliDecoderState* state;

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

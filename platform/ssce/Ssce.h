#pragma once
// The plain function interface of the SSCE spelling engine, as this client calls it. The engine
// kit itself is not available on this platform; this is our own engine behind the same calls.
//
// A session holds lexicons and option bits. Lexicons are files of our own formats: ".tlx", a UTF-8
// word list (one word a line), and ".clx", a compressed sorted word list made by the ssce-make-clx
// tool (SsceLexiconFile.h). Words and suggestions are zero-terminated strings of 16-bit UTF-16
// units. Every entry point may be called from any thread: the session table and each session are
// guarded by locks of their own, so sessions are built on worker threads while others are used.

using SSCE_CHAR = unsigned short;
using SSCE_S16 = short;
using SSCE_S32 = int;
using SSCE_U32 = unsigned int;

// Results of SSCE_CheckWord.
constexpr SSCE_S16 SSCE_OK_RSLT = 0;
constexpr SSCE_S16 SSCE_MISSPELLED_WORD_RSLT = 1;

// Error codes: every negative result is one of these.
constexpr SSCE_S16 SSCE_BAD_SESSION_ID_ERR = -2;
constexpr SSCE_S16 SSCE_WORD_NOT_FOUND_ERR = -3;
constexpr SSCE_S16 SSCE_FILE_NOT_FOUND_ERR = -4;
constexpr SSCE_S16 SSCE_UNKNOWN_ACTION_ERR = -6;
constexpr SSCE_S16 SSCE_BAD_LEXICON_ID_ERR = -7;
constexpr SSCE_S16 SSCE_BUFFER_TOO_SMALL_ERR = -8;
constexpr SSCE_S16 SSCE_READ_ONLY_LEXICON_ERR = -9;
constexpr SSCE_S16 SSCE_OUT_OF_MEMORY_ERR = -12;
constexpr SSCE_S16 SSCE_UNSUPPORTED_ACTION_ERR = -13;
constexpr SSCE_S16 SSCE_LEXICON_EXISTS_ERR = -14;
constexpr SSCE_S16 SSCE_BAD_BLOCK_ID_ERR = -16;
constexpr SSCE_S16 SSCE_CANCEL_ERR = -17;
constexpr SSCE_S16 SSCE_INVALID_WORD_ERR = -19;
constexpr SSCE_S16 SSCE_WORD_OUT_OF_SEQUENCE_ERR = -20;
constexpr SSCE_S16 SSCE_FILE_READ_ERR = -22;
constexpr SSCE_S16 SSCE_FILE_WRITE_ERR = -23;
constexpr SSCE_S16 SSCE_FILE_OPEN_ERR = -24;
constexpr SSCE_S16 SSCE_BUSY_ERR = -25;
constexpr SSCE_S16 SSCE_UNKNOWN_LEX_FORMAT_ERR = -26;

// Option bits of a session; all are clear in a new session.
// Letter case must match the lexicon ("Paris" is not "paris"); a capitalised or all-capital form of
// a lexicon word still matches. When clear, case is ignored.
constexpr SSCE_U32 SSCE_CASE_SENSITIVE_OPT = 0x200;
// A word with an apostrophe inside is right when its two sides are: "l'" and "homme", "can" and "'t".
constexpr SSCE_U32 SSCE_SPLIT_CONTRACTED_WORDS_OPT = 0x800;
// A word run together from lexicon words of two or more units each is right ("bookshelf").
constexpr SSCE_U32 SSCE_SPLIT_WORDS_OPT = 0x1000;
// Suggestions include the word split in two right words ("alot" -> "a lot").
constexpr SSCE_U32 SSCE_SUGGEST_SPLIT_WORDS_OPT = 0x2000;
// Suggestions by sound: words with the same sound-alike key.
constexpr SSCE_U32 SSCE_SUGGEST_PHONETIC_OPT = 0x4000;
// Suggestions by typing: words within a small edit distance. Used when neither way is set.
constexpr SSCE_U32 SSCE_SUGGEST_TYPOGRAPHICAL_OPT = 0x8000;
// Accepted and kept for the callers that set them; they change no answer of this engine.
constexpr SSCE_U32 SSCE_RESERVED_OPT_20000 = 0x20000;
constexpr SSCE_U32 SSCE_RESERVED_OPT_40000 = 0x40000;
constexpr SSCE_U32 SSCE_RESERVED_OPT_80000 = 0x80000;

// Longest word the engine checks; a longer one is an invalid word.
constexpr SSCE_S32 SSCE_MAX_WORD_LEN = 80;

extern "C" {

// A new session id (0 or more), or SSCE_OUT_OF_MEMORY_ERR when the table is full.
SSCE_S16 SSCE_OpenSession();
// Releases the session and its lexicons; 0, or SSCE_BAD_SESSION_ID_ERR.
SSCE_S16 SSCE_CloseSession(SSCE_S16 sessionId);
// Loads a lexicon file (path in the local 8-bit encoding; its ending chooses the format) into the
// session; the lexicon's id within the session (0 or more), or an error code. memoryBudget is unused.
SSCE_S16 SSCE_OpenLex(SSCE_S16 sessionId, const char* fileName, SSCE_S32 memoryBudget);
// Sets (value non-zero) or clears one option bit; the bit's earlier value (0 or 1), or an error code.
SSCE_S32 SSCE_SetOption(SSCE_S16 sessionId, SSCE_U32 option, SSCE_U32 value);
// The bit's value (0 or 1), or an error code.
SSCE_S32 SSCE_GetOption(SSCE_S16 sessionId, SSCE_U32 option);
// SSCE_OK_RSLT for a right word, SSCE_MISSPELLED_WORD_RSLT for a wrong one, or an error code. The
// replacement buffer (replacementSize units) receives an empty string: there are no auto-corrections.
SSCE_S16 SSCE_CheckWord(SSCE_S16 sessionId, const SSCE_CHAR* word, SSCE_CHAR* replacement,
                        SSCE_S32 replacementSize);
// Writes up to scoresSize suggestions, best first, into the buffer (suggestionsSize units) as
// zero-terminated words followed by an empty word, and their scores (100 for the best possible)
// into scores. depth (0 to 100) widens the search. Returns the number of suggestions, or an error
// code: SSCE_BUFFER_TOO_SMALL_ERR when the words do not fit, and the buffer then holds the words that
// fitted without the closing empty word.
SSCE_S16 SSCE_Suggest(SSCE_S16 sessionId, const SSCE_CHAR* word, SSCE_S16 depth, SSCE_CHAR* suggestions,
                      SSCE_S32 suggestionsSize, SSCE_S16* scores, SSCE_S16 scoresSize);
}

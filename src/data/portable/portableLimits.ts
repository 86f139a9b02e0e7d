// Bounds on a schedule file read from outside. A ".hinv" comes from a stick, an e-mail or a
// stranger's computer, so every size that could stall the window or fill the store is capped
// before the text reaches the working set.

/** The largest file read at all; checked from the file's size before a byte is read. */
export const HINV_MAX_BYTES = 20 * 1024 * 1024;
/** Nesting of arrays and objects; scanned before JSON.parse, whose recursion could overflow. */
export const HINV_MAX_DEPTH = 64;
/** Items of one schedule: a long service has a few dozen. */
export const HINV_MAX_ITEMS = 1_000;
/** Slides of one item: a whole Bible chapter is under 200 verses. */
export const HINV_MAX_SLIDES = 2_000;
/** Characters of any one text in the file. */
export const HINV_MAX_TEXT = 100_000;
/** Ids of schedules read from a file: a UUID fits, a path or markup does not. */
export const SCHEDULE_ID_PATTERN = /^[A-Za-z0-9-]{1,64}$/;
/** Longest item id text kept from a file. */
export const ITEM_ID_MAX = 64;
/** File and folder names made from titles stay well under every file system's limit. */
export const CLEANED_NAME_MAX = 60;

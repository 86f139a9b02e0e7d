// The ten Portuguese translations the program offers, which service serves each one, and the
// one rule that turns any stored or typed version code into the code a service is asked for.
// Pure data and functions.

/** Stored in every Bible item's `provider`: the Brazilian API or the open text collection. */
export type BibleProvider = 'escrituras' | 'acervo';

export interface Translation {
  code: string;
  label: string;
}

export interface TranslationGroup {
  /** The menu heading of the service. */
  heading: string;
  provider: BibleProvider;
  translations: readonly Translation[];
}

/** In the order of the operator's menu. */
export const TRANSLATION_GROUPS: readonly TranslationGroup[] = [
  {
    heading: 'A Bíblia Digital',
    provider: 'escrituras',
    translations: [
      { code: 'nvi', label: 'NVI' },
      { code: 'nvt', label: 'NVT' },
      { code: 'ntlh', label: 'NTLH' },
      { code: 'acf', label: 'ACF' },
      { code: 'aa', label: 'AA' },
      { code: 'as21', label: 'AS21' },
    ],
  },
  {
    heading: 'fetch(bible)',
    provider: 'acervo',
    translations: [
      { code: 'por_blj', label: 'BLJ (Bíblia Livre)' },
      { code: 'por_blt', label: 'BLT (Livre P/ Todos)' },
      { code: 'por_bpm', label: 'BPM (Mundial)' },
      { code: 'por_tft', label: 'TFT (Tradutores)' },
    ],
  },
];

/** What the collection serves when the Brazilian API yields nothing. */
export const FALLBACK_COLLECTION_VERSION = 'por_blj';

const COLLECTION_CODES = new Set(
  TRANSLATION_GROUPS.filter((group) => group.provider === 'acervo').flatMap((group) => group.translations.map((t) => t.code)),
);

export function providerOf(code: string): BibleProvider {
  return COLLECTION_CODES.has(code.trim().toLowerCase()) ? 'acervo' : 'escrituras';
}

/** Lower case, trimmed, "nvi" when empty; the retired "ra" is served as "aa". */
export function normaliseVersion(code: unknown): string {
  const version = typeof code === 'string' ? code.trim().toLowerCase() : '';
  if (version === '') return 'nvi';
  return version === 'ra' ? 'aa' : version;
}

/** The version as the translation button shows it: "NVI", "BLJ". */
export function versionBadge(code: unknown): string {
  return normaliseVersion(code).replace(/^por_/, '').toUpperCase();
}

/** The source new passages come from; it follows the last passage added or switched. */
export interface ActiveSource {
  version: string;
  provider: BibleProvider;
}

export const INITIAL_SOURCE: ActiveSource = Object.freeze({ version: 'nvi', provider: 'escrituras' });

// A lyrics search box without React, for the "Na Web" tab and the setlist editor: submitting
// searches at once (and, in the tab, typing schedules a search 500 ms after the last change), a
// new search cancels the running one, and only the current search may change what is shown (a
// slow older answer never replaces newer results). Failures of any kind read as one overload
// message; a cancelled search shows nothing. Emptying the box cancels and clears.
import { isAbortError, globalTimers, type RetryTimers } from '../../data/lyrics/fetchWithRetry';
import { hasPlainLyrics, type LyricsRecord } from '../../data/lyrics/lyricsRecord';

const SEARCH_DEBOUNCE_MS = 500;
export const SEARCHING_TEXT = 'Buscando na web...';
const OVERLOADED_TEXT = 'O serviço de letras está sobrecarregado. Tente de novo em alguns instantes.';
const NO_RESULT_TEXT = 'Nenhuma letra encontrada para esta busca.';
export const PROMPT_TEXT = 'Digite para pesquisar letras na web.';

export interface WebSearchView {
  query: string;
  results: LyricsRecord[];
  loading: boolean;
  message: string | null;
}

export interface WebSearch {
  view(): WebSearchView;
  type(text: string): void;
  submit(): void;
  /** The tab closed: nothing pending, nothing running. */
  dispose(): void;
}

export type SearchLyrics = (query: string, signal: AbortSignal) => Promise<LyricsRecord[]>;

/** What sets one search box apart from another. */
export interface WebSearchRules {
  /** A pause in typing searches by itself; otherwise only a submit searches. */
  searchWhileTyping: boolean;
  /** The part of an answer that is shown. */
  shown(records: LyricsRecord[]): LyricsRecord[];
  /** Told of every failure that is not a cancel, the superseded searches' too. */
  onError?(error: unknown): void;
}

/** "Na Web": searches while typing, and shows only results that have plain lyrics. */
export const WEB_TAB_RULES: WebSearchRules = { searchWhileTyping: true, shown: (records) => records.filter(hasPlainLyrics) };

export const INITIAL_VIEW: WebSearchView = { query: '', results: [], loading: false, message: null };

export function createWebSearch(
  search: SearchLyrics,
  onChange: (view: WebSearchView) => void,
  rules: WebSearchRules = WEB_TAB_RULES,
  timers: RetryTimers = globalTimers,
): WebSearch {
  let view = INITIAL_VIEW;
  let pending: unknown = null;
  let running: AbortController | null = null;

  const show = (change: Partial<WebSearchView>) => {
    view = { ...view, ...change };
    onChange(view);
  };
  const clearPending = () => {
    if (pending !== null) timers.clear(pending);
    pending = null;
  };
  const cancelRunning = () => {
    running?.abort();
    running = null;
  };

  async function run(query: string): Promise<void> {
    cancelRunning();
    const controller = new AbortController();
    running = controller;
    show({ loading: true, message: null });
    try {
      const results = rules.shown(await search(query, controller.signal));
      if (running !== controller) return;
      show({ results, message: results.length === 0 ? NO_RESULT_TEXT : null });
    } catch (error) {
      if (isAbortError(error)) return;
      rules.onError?.(error);
      if (running !== controller) return;
      show({ results: [], message: OVERLOADED_TEXT });
    } finally {
      if (running === controller) {
        running = null;
        show({ loading: false });
      }
    }
  }

  return {
    view: () => view,
    type(text) {
      clearPending();
      show({ query: text });
      const query = text.trim();
      if (query === '') {
        cancelRunning();
        show({ results: [], message: null, loading: false });
        return;
      }
      if (!rules.searchWhileTyping) return;
      pending = timers.set(() => {
        pending = null;
        void run(query);
      }, SEARCH_DEBOUNCE_MS);
    },
    submit() {
      clearPending();
      const query = view.query.trim();
      if (query !== '') void run(query);
    },
    dispose() {
      clearPending();
      cancelRunning();
    },
  };
}

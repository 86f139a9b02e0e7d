// The "Na Web" tab's search, without React: typing schedules a search 500 ms after the last
// change, submitting searches at once, a new search cancels the running one, and only the
// current search may change what the tab shows (a slow older answer never replaces newer
// results). Failures of any kind read as one overload message; a cancelled search shows nothing.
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

export const INITIAL_VIEW: WebSearchView = { query: '', results: [], loading: false, message: null };

export function createWebSearch(search: SearchLyrics, onChange: (view: WebSearchView) => void, timers: RetryTimers = globalTimers): WebSearch {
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
      const results = (await search(query, controller.signal)).filter(hasPlainLyrics);
      if (running !== controller) return;
      show({ results, message: results.length === 0 ? NO_RESULT_TEXT : null });
    } catch (error) {
      if (running !== controller || isAbortError(error)) return;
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

// A lyrics search box's state for a component: the search lives while the component is shown
// (or until `search` changes) and is cancelled with it.
import { useEffect, useRef, useState } from 'react';
import { createWebSearch, INITIAL_VIEW, type SearchLyrics, type WebSearch, type WebSearchRules, type WebSearchView } from './webSearch';

export interface WebSearchBox {
  view: WebSearchView;
  type(text: string): void;
  submit(): void;
}

/** `rules` must keep its identity across renders (a module constant). */
export function useWebSearch(search: SearchLyrics, rules: WebSearchRules): WebSearchBox {
  const [view, setView] = useState(INITIAL_VIEW);
  const controller = useRef<WebSearch | null>(null);
  useEffect(() => {
    const web = createWebSearch(search, setView, rules);
    controller.current = web;
    return () => web.dispose();
  }, [search, rules]);
  return { view, type: (text) => controller.current?.type(text), submit: () => controller.current?.submit() };
}

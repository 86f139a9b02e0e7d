// Every window loads the same bundle; the page address says which role it plays there.

export type PageRole =
  | { kind: 'splash' }
  | { kind: 'span' }
  | { kind: 'output'; outputId: string }
  | { kind: 'control' };

/**
 * Reads the role from a query string. Every slice of the wide screen is drawn by the one span
 * page (so no display can show another frame than its neighbour), hence no role per slice. The wide-screen window's address also carries
 * projector=true (with outputId "span"), so span is tested before the output role. An output
 * window needs its id to know which frames are its own; without one the page is the control
 * window, as with no parameter at all.
 */
export function pageRole(search: string): PageRole {
  const params = new URLSearchParams(search);
  if (params.get('splash') === 'true') return { kind: 'splash' };
  if (params.get('span') === 'true') return { kind: 'span' };
  const outputId = params.get('outputId');
  if (params.get('projector') === 'true' && outputId) return { kind: 'output', outputId };
  return { kind: 'control' };
}

// The layout assigned to an output kind, following changes of the layout store.
import { useEffect, useState } from 'react';
import type { Layout } from '../../model/layoutTypes';
import { layoutStore } from '../../render/layoutStore';

export function useLayoutFor(kind: string): Layout {
  const [layout, setLayout] = useState(() => layoutStore().layoutForOutput(kind));
  useEffect(() => {
    setLayout(layoutStore().layoutForOutput(kind));
    return layoutStore().subscribe(() => setLayout(layoutStore().layoutForOutput(kind)));
  }, [kind]);
  return layout;
}

// A "Copiar" button that reads "Copiado" for a moment, and only once the clipboard took the text.
import { useEffect, useRef, useState } from 'react';
import { copyForOperator } from './copyForOperator';

const COPIED_MS = 1500;

export function useCopiedNote(): { copied: boolean; copy: (text: string) => void } {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(() => () => {
    if (timer.current) clearTimeout(timer.current);
  }, []);

  const copy = (text: string) => {
    void copyForOperator(text).then((done) => {
      if (!done) return;
      if (timer.current) clearTimeout(timer.current);
      setCopied(true);
      timer.current = setTimeout(() => setCopied(false), COPIED_MS);
    });
  };
  return { copied, copy };
}

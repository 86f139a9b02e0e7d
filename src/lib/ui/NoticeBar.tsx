// A notice bar inside a panel or dialog: the last message, until it is closed or, for a
// success, for `successMs`. A failure stays until the operator closes it.
import { useEffect } from 'react';
import { IconButton } from './IconButton';

export interface Notice {
  text: string;
  success: boolean;
}

export interface NoticeBarProps {
  notice: Notice | null;
  /** Keep its identity across renders, or a success's timer starts again at each one. */
  onClose: () => void;
  successMs: number;
  className?: string;
}

export function NoticeBar({ notice, onClose, successMs, className = '' }: NoticeBarProps) {
  useEffect(() => {
    if (!notice?.success) return;
    const timer = setTimeout(onClose, successMs);
    return () => clearTimeout(timer);
  }, [notice, onClose, successMs]);
  if (!notice) return null;
  return (
    <div role={notice.success ? 'status' : 'alert'}
      className={`flex items-center gap-2 rounded-lg px-3 py-1.5 text-sm ${notice.success ? 'bg-emerald-500/15 text-emerald-200' : 'bg-danger/20 text-red-200'} ${className}`}>
      <span className="flex-1">{notice.text}</span>
      <IconButton icon="close" label="Fechar aviso" onClick={onClose} />
    </div>
  );
}

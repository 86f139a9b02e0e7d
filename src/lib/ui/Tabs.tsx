// A row of tabs with one panel shown at a time. The caller draws the panels with TabPanel.
import { Tabs as RadixTabs } from 'radix-ui';
import type { ReactNode } from 'react';
import { Icon } from './Icon';

export interface TabDefinition {
  value: string;
  label: string;
  icon?: string;
}

export interface TabsProps {
  /** Names the tab row for assistive technology. */
  label: string;
  value: string;
  onValueChange: (value: string) => void;
  tabs: readonly TabDefinition[];
  children: ReactNode;
  /** Extra classes for the root, e.g. to let the tabs fill their column. */
  className?: string;
}

export function Tabs({ label, value, onValueChange, tabs, children, className = '' }: TabsProps) {
  return (
    <RadixTabs.Root value={value} onValueChange={onValueChange} className={`flex min-h-0 flex-col ${className}`}>
      <RadixTabs.List aria-label={label} className="flex gap-1 rounded-lg bg-ground p-1">
        {tabs.map((tab) => (
          <RadixTabs.Trigger
            key={tab.value}
            value={tab.value}
            className="inline-flex h-8 flex-1 items-center justify-center gap-1.5 rounded-md text-xs font-semibold text-white/50 outline-none transition-colors hover:text-white focus-visible:ring-2 focus-visible:ring-accent/70 data-[state=active]:bg-surface-raised data-[state=active]:text-white"
          >
            {tab.icon && <Icon name={tab.icon} size={16} />}
            {tab.label}
          </RadixTabs.Trigger>
        ))}
      </RadixTabs.List>
      {children}
    </RadixTabs.Root>
  );
}

export function TabPanel({ value, children }: { value: string; children: ReactNode }) {
  return (
    <RadixTabs.Content value={value} className="min-h-0 flex-1 outline-none">
      {children}
    </RadixTabs.Content>
  );
}

; system jump-table entry: the system's vertical-blank handler
        org     $C00438
        jmp     $C11646.l               ; C00438

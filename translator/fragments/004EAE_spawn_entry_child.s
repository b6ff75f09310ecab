; Spawns one child task from the 6-byte spawn entry at A0 (handler number in
; the entry's second byte, looked up in the handler table at $024976), unless
; bit 1 of the spawner's layer flags says not to; the allocator's return fills
; the new record from the entry (parent, attribute byte, position words), pops
; the caller's D1/A1 and steps A0 to the next entry. The skip goes straight to
; that step.
        org     $004EAE
        btst    #1, 59(a4)              ; 004EAE
        bne.s   $004EF4                 ; 004EB4
        movem.l d1/a1, -(a7)            ; 004EB6
        move.l  a0, -(a7)               ; 004EBA
        move.w  (a0), d0                ; 004EBC
        andi.w  #$00FF, d0              ; 004EBE
        add.w   d0, d0                  ; 004EC2
        add.w   d0, d0                  ; 004EC4
        lea     $024976.l, a0           ; 004EC6 handler table
        movea.l 0(a0,d0.w), a0          ; 004ECC
        move.w  #$5050, d0              ; 004ED0 priority
        jsr     $2BB8.w                 ; 004ED4 task allocator
        move.l  a4, 132(a1)             ; 004ED8 parent
        movea.l (a7)+, a0               ; 004EDC
        move.b  1(a0), $C3(a1)          ; 004EDE
        move.w  2(a0), 24(a1)           ; 004EE4
        move.w  4(a0), 28(a1)           ; 004EEA
        movem.l (a7)+, d1/a1            ; 004EF0
        addq.l  #6, a0                  ; 004EF4 next entry
        rts                             ; 004EF6

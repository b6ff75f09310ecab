; The caller's block (A2) and the fixed block $C15CE0 into the fix-layer
; command list.
        org     $C15986
        addq.b  #1, $AC2(a5)            ; C15986 list lock
        movea.l $ABE(a5), a0            ; C1598A
        move.l  a2, (a0)+               ; C1598E
        move.l  #$00C15CE0, (a0)+       ; C15990
        move.l  a0, $ABE(a5)            ; C15996
        subq.b  #1, $AC2(a5)            ; C1599A
        rts                             ; C1599E

; Slot merge: each source slot (key word, value word; a long 32 bytes on) of
; the table at a2 from offset d4 up updates the slot of the same key among the
; d4 bytes of the table at a3, or is appended at a0 when the key is new.
        org     $C120B4
        move.w  d4, d6                  ; C120B4
        move.w  0(a2,d6.w), d0          ; C120B6 next source slot
        beq.s   $C120E2                 ; C120BA empty slot
        moveq   #0, d7                  ; C120BC
        cmp.w   0(a3,d7.w), d0          ; C120BE search the target
        beq.s   $C120D6                 ; C120C2 found
        addq.w  #4, d7                  ; C120C4
        cmp.w   d4, d7                  ; C120C6
        beq.s   $C120CC                 ; C120C8 not in the target
        bra.s   $C120BE                 ; C120CA
        move.l  0(a2,d6.w), (a0)+       ; C120CC append key and value
        move.l  32(a2,d6.w), (a0)+      ; C120D0 and the long
        bra.s   $C120E2                 ; C120D4
        move.w  2(a2,d6.w), 2(a3,d7.w)  ; C120D6 update the value
        move.l  32(a2,d6.w), 32(a3,d7.w) ; C120DC and the long
        addq.w  #4, d6                  ; C120E2
        cmpi.w  #32, d6                 ; C120E4
        bne.s   $C120B6                 ; C120E8
        rts                             ; C120EA

; button assignment after request 29: the registers back, the pressed
; button's member from the table $00EAAA; unless it is already under the
; cursor, the slot holding it gets the cursor's member (slot 3 is waited
; for at $00EA54) and the cursor's slot gets the pressed one
        org     $00EA1C
        movem.l (a7)+, d0-d1/a0         ; 00EA1C
        lea     $00EAAA(pc), a2         ; 00EA20
        lsr.w   #4, d2                  ; 00EA24
        move.b  0(a2,d2.w), d2          ; 00EA26
        move.b  0(a0,d1.w), d3          ; 00EA2A (its index word reads MOVE.B D0,D0 from $00EA2C)
        cmp.b   d3, d2                  ; 00EA2E
        beq.w   $00EA62                 ; 00EA30 member code
        cmp.b   (a0), d2                ; 00EA34
        bne.s   $00EA3C                 ; 00EA36
        move.b  d3, (a0)                ; 00EA38
        bra.s   $00EA5E                 ; 00EA3A
        cmp.b   1(a0), d2               ; 00EA3C (its offset word reads ORI.B #6,D1 from $00EA3E)
        bne.s   $00EA48                 ; 00EA40
        move.b  d3, 1(a0)               ; 00EA42
        bra.s   $00EA5E                 ; 00EA46
        cmp.b   2(a0), d2               ; 00EA48 (its offset word reads ORI.B #6,D2 from $00EA4A)
        bne.s   $00EA54                 ; 00EA4C
        move.b  d3, 2(a0)               ; 00EA4E (its offset word reads ORI.B #$0A,D2 from $00EA50)
        bra.s   $00EA5E                 ; 00EA52
        cmp.b   3(a0), d2               ; 00EA54
        bne.s   $00EA54                 ; 00EA58
        move.b  d3, 3(a0)               ; 00EA5A
        move.b  d2, 0(a0,d1.w)          ; 00EA5E

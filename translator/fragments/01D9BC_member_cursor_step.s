; member cursor: the step from the table $01CCB4 (mirrored on side 1), the
; wrap within slots 0-2, slots of earlier choices skipped, the slot stored
; for the current choice, request 29 on a button
        org     $01D9BC
        lea     $01CCB4(pc), a1         ; 01D9BC
        move.b  0(a1,d0.w), d1          ; 01D9C0
        tst.b   368(a4)                 ; 01D9C4
        beq.s   $01D9CC                 ; 01D9C8
        neg.b   d1                      ; 01D9CA
        add.b   d1, 212(a4)             ; 01D9CC
        bpl.s   $01D9D8                 ; 01D9D0
        move.b  #2, 212(a4)             ; 01D9D2
        cmpi.b  #2, 212(a4)             ; 01D9D8
        bls.s   $01D9E4                 ; 01D9DE
        clr.b   212(a4)                 ; 01D9E0
        move.b  212(a4), d2             ; 01D9E4
        tst.b   2(a0)                   ; 01D9E8 choices made
        beq.s   $01DA02                 ; 01D9EC
        cmp.b   9(a0), d2               ; 01D9EE
        beq.s   $01D9CC                 ; 01D9F2
        cmpi.b  #1, 2(a0)               ; 01D9F4
        beq.s   $01DA02                 ; 01D9FA
        cmp.b   10(a0), d2              ; 01D9FC
        beq.s   $01D9CC                 ; 01DA00
        lea     9(a0), a6               ; 01DA02
        moveq   #0, d3                  ; 01DA06
        move.b  2(a0), d3               ; 01DA08
        adda.w  d3, a6                  ; 01DA0C
        move.b  d2, (a6)                ; 01DA0E
        andi.b  #$10, d4                ; 01DA10
        beq.w   $01DA96                 ; 01DA14
        movem.l d0-d1/a0, -(a7)         ; 01DA18
        move.w  #29, d0                 ; 01DA1C
        jsr     $6AA8.w                 ; 01DA20 confirm request

; side name label: style index into byte +339, step counter +340 restarted; seven 8x16 characters from
; the name entry (codes $87 animated, others +$40 in the alternate style); then the panel step when bit 4
; of +224 asks for it, else the side label
        org     $022C28
        andi.b  #$F0, 339(a4)           ; 022C28
        or.b    d3, 339(a4)             ; 022C2E
        clr.b   340(a4)                 ; 022C32
        bra.s   $022C4A                 ; 022C36
        filler  18                      ; 022C38
        lsr.w   #8, d0                  ; 022C4A
        lsr.w   #1, d0                  ; 022C4C
        mulu    #8, d0                  ; 022C4E
        adda.l  d0, a1                  ; 022C52
        move.w  10(a0), d0              ; 022C54
        swap    d0                      ; 022C58
        move.b  (a1)+, d0               ; 022C5A
        lsl.w   #8, d0                  ; 022C5C
        tst.w   d6                      ; 022C5E
        beq.s   $022C6E                 ; 022C60
        btst    #4, 339(a4)             ; 022C62
        beq.s   $022C6E                 ; 022C68
        addi.w  #$1000, d0              ; 022C6A
        moveq   #6, d1                  ; 022C6E
        move.b  (a1)+, d0               ; 022C70 character loop
        tst.w   d6                      ; 022C72
        beq.w   $022CA6                 ; 022C74
        cmpi.b  #$A7, d0                ; 022C78
        beq.s   $022CA6                 ; 022C7C
        cmpi.b  #$87, d0                ; 022C7E
        bne.s   $022CA2                 ; 022C82
        move.b  339(a4), d3             ; 022C84
        add.b   340(a4), d3             ; 022C88
        andi.b  #7, d3                  ; 022C8C
        addi.b  #$88, d3                ; 022C90
        moveq   #0, d4                  ; 022C94
        tst.b   d5                      ; 022C96
        beq.s   $022C9C                 ; 022C98
        moveq   #$20, d4                ; 022C9A
        add.b   d4, d3                  ; 022C9C
        move.b  d3, d0                  ; 022C9E
        bra.s   $022CA6                 ; 022CA0
        addi.b  #$40, d0                ; 022CA2
        move.l  d0, $3C0000.l           ; 022CA6 upper half
        addi.b  #$10, d0                ; 022CAC
        move.w  d0, $3C0002.l           ; 022CB0 lower half, one cell down by the modulo
        addi.l  #$00200000, d0          ; 022CB6 next column
        dbf     d1, $022C70             ; 022CBC
        addq.b  #1, 340(a4)             ; 022CC0
        btst    #4, 224(a4)             ; 022CC4
        beq.s   $022CFA                 ; 022CCA
        move.b  #1, 333(a4)             ; 022CCC panel being drawn
        clr.b   340(a4)                 ; 022CD2
        moveq   #0, d7                  ; 022CD6
        cmpi.w  #$40, 312(a4)           ; 022CD8
        bcc.s   $022CEC                 ; 022CDE
        moveq   #1, d7                  ; 022CE0
        cmpi.w  #$20, 312(a4)           ; 022CE2
        bcc.s   $022CEC                 ; 022CE8
        moveq   #2, d7                  ; 022CEA
        andi.b  #$F0, 339(a4)           ; 022CEC
        or.b    d7, 339(a4)             ; 022CF2
        bra.w   $022E1E                 ; 022CF6
        bra.w   $023126                 ; 022CFA

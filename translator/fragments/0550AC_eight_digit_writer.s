; eight BCD digits from (A0) on the fix layer, 2 x 2 cells a digit from column
; D2 and row D3; leading zeros blank, the last digit always shown; palette 10,
; or 2 / 3 (by the side select) when D6 is non-zero
        org     $0550AC
        moveq   #3, d7                  ; 0550AC four bytes
        andi.b  #$FE, $685D(a5)         ; 0550AE no digit written yet
digits:
        move.w  d2, d0                  ; 0550B4 cell address
        lsl.w   #5, d0                  ; 0550B6
        add.w   d3, d0                  ; 0550B8
        addi.w  #$7002, d0              ; 0550BA
        swap    d0                      ; 0550BE
        move.w  #$A430, d0              ; 0550C0
        tst.w   d6                      ; 0550C4
        beq.w   $0550DC                 ; 0550C6
        move.w  #$2430, d0              ; 0550CA
        btst    #0, $678D(a5)           ; 0550CE
        beq.w   $0550DC                 ; 0550D4
        move.w  #$3430, d0              ; 0550D8
        move.b  (a0), d1                ; 0550DC high digit
        lsr.b   #4, d1                  ; 0550DE
        btst    #0, $685D(a5)           ; 0550E0
        bne.w   $0550FC                 ; 0550E6 a digit already shown
        tst.b   d1                      ; 0550EA
        bne.w   $0550F6                 ; 0550EC
        move.b  #$40, d0                ; 0550F0 blank
        bra.s   $0550FE                 ; 0550F4
        ori.b   #1, $685D(a5)           ; 0550F6
        add.b   d1, d0                  ; 0550FC
        jsr     $006620.l               ; 0550FE 2 x 2 cells
        addq.w  #2, d2                  ; 055104
        move.w  d2, d0                  ; 055106
        lsl.w   #5, d0                  ; 055108
        add.w   d3, d0                  ; 05510A
        addi.w  #$7002, d0              ; 05510C
        swap    d0                      ; 055110
        move.w  #$A430, d0              ; 055112
        tst.w   d6                      ; 055116
        beq.w   $05512E                 ; 055118
        move.w  #$2430, d0              ; 05511C
        btst    #0, $678D(a5)           ; 055120
        beq.w   $05512E                 ; 055126
        move.w  #$3430, d0              ; 05512A
        move.b  (a0)+, d1               ; 05512E low digit
        andi.b  #$0F, d1                ; 055130
        btst    #0, $685D(a5)           ; 055134
        bne.w   $055156                 ; 05513A
        tst.w   d7                      ; 05513E last byte?
        beq.w   $055156                 ; 055140
        tst.b   d1                      ; 055144
        bne.w   $055150                 ; 055146
        move.b  #$40, d0                ; 05514A
        bra.s   $055158                 ; 05514E
        ori.b   #1, $685D(a5)           ; 055150
        add.b   d1, d0                  ; 055156
        jsr     $006620.l               ; 055158
        addq.w  #2, d2                  ; 05515E
        dbf     d7, digits              ; 055160
        rts                             ; 055164

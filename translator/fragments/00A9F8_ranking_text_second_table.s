; Ranking screen's first state with the second table shown: the text lines
; of the list into the buffer A5+$621E ($Ax bytes take the table's digit
; attribute), the next state $00AA5E, the digit rows of the table shown.
        org     $00A9F8
        lea     -$7FAC(a5), a3          ; 00A9F8 second ranking table
        move.b  9(a3), d0               ; 00A9FC
        andi.b  #1, d0                  ; 00AA00
        beq.s   $00AA08                 ; 00AA04
        moveq   #1, d5                  ; 00AA06 bright digits
        move.b  #$20, d4                ; 00AA08
        tst.w   d5                      ; 00AA0C
        beq.s   $00AA14                 ; 00AA0E
        move.b  #$30, d4                ; 00AA10
        lea     $621E(a5), a0           ; 00AA14 text buffer
        lea     $00ACCC(pc), a1         ; 00AA18 texts with the first table
        tst.b   -$7F5C(a5)              ; 00AA1C table shown
        beq.s   $00AA26                 ; 00AA20
        lea     $00ACD0(pc), a1         ; 00AA22 texts with the second table
        moveq   #0, d0                  ; 00AA26
lines:
        move.w  0(a1,d0.w), d1          ; 00AA28
        cmpi.w  #$FFFF, d1              ; 00AA2C
        beq.s   done                    ; 00AA30
        lea     0(a1,d1.w), a2          ; 00AA32
chars:
        move.b  (a2)+, d2               ; 00AA36
        cmpi.b  #$FF, d2                ; 00AA38
        beq.s   next                    ; 00AA3C
        move.b  d2, d3                  ; 00AA3E
        andi.b  #$F0, d3                ; 00AA40
        cmpi.b  #$A0, d3                ; 00AA44
        bne.s   store                   ; 00AA48
        andi.b  #$0F, d2                ; 00AA4A
        or.b    d4, d2                  ; 00AA4E
store:
        move.b  d2, (a0)+               ; 00AA50
        bra.s   chars                   ; 00AA52
next:
        addq.w  #2, d0                  ; 00AA54
        bra.s   lines                   ; 00AA56
done:
        move.l  #$0000AA5E, (a4)        ; 00AA58 next state
        tst.b   -$7F5C(a5)              ; 00AA5E
        bne.s   $00AAA6                 ; 00AA62
        lea     -$7FF8(a5), a2          ; 00AA64 first ranking table
        lea     $6232(a5), a0           ; 00AA68
        lea     -$7FF8(a5), a3          ; 00AA6C
        moveq   #0, d5                  ; 00AA70
        btst    #0, $100013.l           ; 00AA72
        beq.s   $00AA7E                 ; 00AA7A
        moveq   #1, d5                  ; 00AA7C
        bsr.w   $00AC12                 ; 00AA7E digit rows

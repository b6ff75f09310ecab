; Appends an inline block showing the 16 bytes at $100000.
        org     $C15774
        filler  2                       ; C15774 the fragment starts at C15776
        addq.b  #1, $AC2(a5)            ; C15776 lock
        movea.l $ABE(a5), a0            ; C1577A
        clr.l   (a0)+                   ; C1577E inline block
        move.l  #$000371A6, (a0)+       ; C15780 command 3, cell $71A6
        move.w  #$0108, (a0)+           ; C15786
        lea     $100000.l, a1           ; C1578A
        moveq   #3, d7                  ; C15790
copy:
        move.l  (a1)+, (a0)+            ; C15792
        dbra    d7, copy                ; C15794
        move.l  #$FF000000, (a0)+       ; C15798
        move.l  a0, $ABE(a5)            ; C1579E
        subq.b  #1, $AC2(a5)            ; C157A2
        rts                             ; C157A6

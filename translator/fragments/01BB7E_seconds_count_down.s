; Seconds count-down: every 60 frames one second off the two-digit decimal
; count in the low byte of obj_var_a; past 00 the count ends ($FFFF) and the
; scene goes on at $01BBB0. The digits are drawn while the count runs, then
; the palette copy.
        org     $01BB7E
        subq.w  #1, 212(a4)             ; 01BB7E
        bpl.s   $01BBA6                 ; 01BB82
        move.w  #60, 212(a4)            ; 01BB84
        move.w  210(a4), d0             ; 01BB8A
        moveq   #0, d1                  ; 01BB8E
        addq.l  #1, d1                  ; 01BB90 X clear for the subtraction
        sbcd    d1, d0                  ; 01BB92
        bcc.s   $01BBA2                 ; 01BB94
        move.w  #$FFFF, d0              ; 01BB96
        move.l  #$0001BBB0, $500(a5)    ; 01BB9A
        move.w  d0, 210(a4)             ; 01BBA2
        move.w  210(a4), d1             ; 01BBA6
        bmi.s   $01BBB0                 ; 01BBAA
        bsr.w   $01DB6E                 ; 01BBAC two digits
        bsr.w   $01E268                 ; 01BBB0 palette copy

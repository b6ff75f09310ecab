; match display step from $02005E: the side labels' call, then A4 := the frame
; record, D2.b := the time left and the timer digits.  The BSR.W's displacement
; word $2AB8 and the LEA read as MOVE.L $49ED.w,(A5) and BTST D2,D0 from $020060.
        org     $02005E
        bsr.w   $022B18                 ; 02005E
        lea     $500(a5), a4            ; 020062
        move.b  $2836(a5), d2           ; 020066
        bsr.w   $0200F0                 ; 02006A

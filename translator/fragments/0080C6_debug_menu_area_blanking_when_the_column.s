; debug menu area blanking when the column of the record at A4 lies before the one at A3
        org     $0080C4
        filler  2                       ; 0080C4
        rts                             ; 0080C6
        move.w  2(a4), d0               ; 0080C8
        cmp.w   2(a3), d0               ; 0080CC
        bcc.w   $0080C6                 ; 0080D0
        move.w  2(a4), d0               ; 0080D4
        move.w  4(a4), d1               ; 0080D8
        move.w  18(a3), d2              ; 0080DC
        move.w  20(a3), d3              ; 0080E0
        bsr.w   $0087BE                 ; 0080E4

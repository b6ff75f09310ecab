; special move start: state preparation, the button pick and request $0431
        org     $04BC9A
        jsr     $01A756.l               ; 04BC9A state preparation
        move.b  121(a3), 420(a4)        ; 04BCA0 button pick
        move.w  #$0431, d0              ; 04BCA6
        jsr     $6AA8.w                 ; 04BCAA request

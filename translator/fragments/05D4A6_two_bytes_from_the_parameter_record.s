; bytes +204 and +208 from the parameter record at A3
        org     $05D4A6
        move.b  5(a3), $CC(a4)          ; 05D4A6
        move.b  8(a3), 208(a4)          ; 05D4AC
        rts                             ; 05D4B2

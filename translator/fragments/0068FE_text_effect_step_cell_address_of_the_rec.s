; text-effect step: cell address of the record's text position
        org     $0068FC
        filler  2                       ; 0068FC
        move.w  198(a4), d2             ; 0068FE
        subq.w  #1, d2                  ; 006902
        move.w  204(a4), d0             ; 006904
        move.w  208(a4), d1             ; 006908
        bsr.w   $006320                 ; 00690C

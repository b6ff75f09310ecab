; shrink request and sprite parts of the record at A4
        org     $055CB2
        jsr     $732C.w                 ; 055CB2
        jsr     $6E4C.w                 ; 055CB6
        rts                             ; 055CBA

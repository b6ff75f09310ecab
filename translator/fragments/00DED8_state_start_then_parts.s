; End of a state start: the handler $00DE5C, then the parts placement.
        org     $00DED8
        move.l  #$0000DE5C, (a4)        ; 00DED8
        jmp     $6E4C.w                 ; 00DEDE

; lone return
        org     $024718
        rts                            ; 024718

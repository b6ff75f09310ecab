; lone return
        org     $003380
        rts                            ; 003380

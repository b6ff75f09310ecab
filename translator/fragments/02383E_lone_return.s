; return
        org     $02383E
        rts                             ; 02383E

; lone return
        org     $008080
        rts                             ; 008080

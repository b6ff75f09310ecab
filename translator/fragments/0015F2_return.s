; return shared by the text screen steps
        org     $0015F2
        rts                             ; 0015F2

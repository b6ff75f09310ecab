; speed decay and move call
        org     $043FBE
        jsr     $0001A88C.l             ; 043FBE

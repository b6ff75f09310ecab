; the attribute lookup
        org     $033062
        jsr     $012CB0.l               ; 033062 attribute lookup

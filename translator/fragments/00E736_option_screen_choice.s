; Option screen, cursor on row 2: a pressed button queues request 28.
        org     $00E736
        cmpi.b  #2, 210(a4)             ; 00E736
        bne.s   $00E76C                 ; 00E73C

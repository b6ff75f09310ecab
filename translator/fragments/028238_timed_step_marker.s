; timed step running
        org     $028238
        move.b  #1, 371(a4)             ; 028238

; Settings check sum: the byte A5+$2795 in D1 added, then A5+$2796.
        org     $001C82
        add.w   d1, d0                  ; 001C82
        move.b  $2796(a5), d1           ; 001C84
        add.w   d1, d0                  ; 001C88

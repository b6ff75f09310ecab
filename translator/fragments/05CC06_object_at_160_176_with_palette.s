; Object placed at 160,176 with the palette group of the frame record's byte
; +144 and index 6, then its palette request.
        org     $05CC06
        move.w  #160, 24(a4)            ; 05CC06
        move.w  #176, 28(a4)            ; 05CC0C
        move.b  $590(a5), 218(a4)       ; 05CC12
        move.b  #6, 48(a4)              ; 05CC18
        jsr     $4130.w                 ; 05CC1E palette request
        bra.w   $05D326                 ; 05CC22

; fade-level set-up: byte +201 := 11, the fade level from word +194, then the
; faded palettes of the list at $050098
        org     $04FFB2
        move.b  #11, 201(a4)            ; 04FFB2
        move.w  194(a4), $5928(a5)      ; 04FFB8
        bra.s   $050018                 ; 04FFBE

; frame count-down of word +212; once it passes zero the fix-layer fill
; stepping handler takes over
        org     $01EEB2
        subq.w  #1, 212(a4)             ; 01EEB2

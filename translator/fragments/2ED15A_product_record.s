; table record read as code: two squares of D0.w, shifts of D3.b and D1.b and an OR into D3.b,
; leading into the records at $2ED166 that branch back onto the illegal word at $2EB5C2
        org     $2ED15A
        mulu.w  d0, d0                 ; 2ED15A
        mulu.w  d0, d0                 ; 2ED15C
        asr.b   #2, d3                 ; 2ED15E
        asr.b   #4, d1                 ; 2ED160
        ori.b   #$46, d3               ; 2ED162
